#include "shell/help/examplewindow.h"

#include <QStringList>
#include <array>

#include "shell/toolkit/printsurface.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

constexpr core::TwipsRect kPictureRect{60, 60, 4215, 5025};

struct ExampleLine {
    bool bold;
    const char* text;
};

// The results are those of the loading-coil and coil-turns calculators for these
// inputs; they are text here, not computed. The blanks line up the equals signs.
constexpr std::array kLines{
    ExampleLine{true, " 1.  Kurzwellenantenne:"},
    ExampleLine{false, "      Frequenz                   [MHz] = 14.17"},
    ExampleLine{false, "      Länge                            [m] =  1.2"},
    ExampleLine{false, "      B                                  [m] =  0.1"},
    ExampleLine{false, "      Strahlerdurchmesser    [mm] =  5"},
    ExampleLine{false, ""},
    ExampleLine{false, "      Ergebnise: "},
    ExampleLine{false, "      Induktivität [uH] = 11.249 "},
    ExampleLine{false, "      Spule z.B.:  Durchm.= 2 cm;  Länge= 5 cm"},
    ExampleLine{false, "                        40.7 Windungen "},
    ExampleLine{false, "      daraus Drahtdurchmesser (5cm / 40.7) = 1.25 mm"},
    ExampleLine{true, ""},
    ExampleLine{true, " 2.  2m - Antenne"},
    ExampleLine{false, "      Frequenz                   [MHz] = 145"},
    ExampleLine{false, "      Länge                            [m] =  0.1"},
    ExampleLine{false, "      B                                  [m] =  0.05"},
    ExampleLine{false, "      Strahlerdurchmesser    [mm] =  1"},
    ExampleLine{false, ""},
    ExampleLine{false, "      Ergebnise: "},
    ExampleLine{false, "      Induktivität [uH] = 2.071  "},
    ExampleLine{false, "      Spule z.B.:  Durchm.= 0.8 cm;  Länge= 1 cm"},
    ExampleLine{false, "                       20.9 Windungen"},
    ExampleLine{false, "      daraus Drahtdurchmesser (1cm / 20.9) = ca. 0.5 mm"},
    ExampleLine{false, ""},
    ExampleLine{false, ""},
    ExampleLine{false, ""},
    ExampleLine{false, ""},
};

} // namespace

ExampleWindow::ExampleWindow(const core::FormDescription& form, QWidget* parent) : ChildForm(form, parent)
{
    fillBackground(this, toQColor(core::Colour{{}, core::SystemColour::ButtonFace}), Foreground::Theme);

    picture_ = new PrintSurface(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(toPixels(kPictureRect));
    picture_->setAccessibleName(QStringLiteral("Beispiel"));
    QStringList block;
    for (const ExampleLine& line : kLines)
        block << QString::fromUtf8(line.text).trimmed();
    picture_->setAccessibleDescription(block.join('\n').trimmed());
    fillBackground(picture_, toQColor(core::kWhite));
}

void ExampleWindow::setActiveChild(bool active)
{
    // Activation step. The print position is never reset, and the 27 lines of a block
    // reach past the visible bottom, so a later activation prints out of view below the
    // first block: the examples on view stay single.
    if (active && !active_) {
        picture_->setFont(windowFont());
        for (const ExampleLine& line : kLines)
            picture_->print(QString::fromUtf8(line.text), line.bold);
    }
    active_ = active;
}

} // namespace shell
