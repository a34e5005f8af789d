#include "shell/help/banner.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <array>

#include "shell/toolkit/twips.h"

namespace shell {
namespace {

constexpr core::Rgb kBorder{128, 64, 0};
constexpr core::Rgb kPicture{255, 192, 128};
constexpr core::TwipsRect kPictureRect{60, 60, 7065, 1305};

struct BannerLabel {
    const char* name;
    const char* text;
    double pointSize;
    core::TwipsRect rect; // within the picture area
};

constexpr std::array kLabels{
    BannerLabel{"Label1", "Eine Auswahl von Berechnungen", 13.5, {1512, 144, 3996, 372}},
    BannerLabel{"Label2", "für den Elektronik- und Amateurfunkbereich", 13.5, {888, 504, 5556, 300}},
    BannerLabel{"Label3", "-------      TRELM      --------", 12, {2190, 870, 3330, 300}},
};

} // namespace

StartBanner::StartBanner(const core::FormDescription& form, QWidget* parent) : ChildForm(form, parent)
{
    fillBackground(this, toQColor(kBorder));
    // No title bar: screen readers name the banner by its first line.
    setAccessibleName(QString::fromUtf8(kLabels[0].text).trimmed());

    auto* picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(toPixels(kPictureRect));
    fillBackground(picture, toQColor(kPicture));

    for (const BannerLabel& spec : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(spec.text), picture);
        label->setObjectName(QString::fromLatin1(spec.name));
        label->setGeometry(toPixels(spec.rect));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(windowFont(spec.pointSize));
    }
}

void StartBanner::setActiveChild(bool active)
{
    if (active) {
        wasActive_ = true;
        return;
    }
    // Another child window took over: the greeting has served its purpose.
    if (wasActive_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    }
}

} // namespace shell
