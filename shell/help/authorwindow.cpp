#include "shell/help/authorwindow.h"

#include <QPainter>
#include <QStringList>
#include <array>
#include <string_view>

#include "shell/toolkit/printsurface.h"
#include "shell/toolkit/twips.h"

namespace shell {
namespace {

constexpr core::Rgb kBackground{255, 224, 192};
constexpr core::TwipsRect kImageRect{810, 150, 855, 285};

constexpr int kBitmapWidth = 57;
constexpr int kBitmapHeight = 19;
constexpr QRgb kBitmapInk = qRgb(0, 0, 0);
constexpr QRgb kPaper = qRgb(255, 255, 255);

// A 7 x 11 pixel glyph per character of "*TRELM*", '#' for ink.
struct Glyph {
    char character;
    std::array<std::string_view, 11> rows;
};

constexpr std::array kGlyphs{
    Glyph{'*',
          {".......", "...#...", "#..#..#", ".#.#.#.", "..###..", "#######", "..###..", ".#.#.#.", "#..#..#", "...#...",
           "......."}},
    Glyph{'T',
          {"#######", "#######", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..",
           "..###.."}},
    Glyph{'R',
          {"######.", "#######", "##...##", "##...##", "#######", "######.", "##.##..", "##..##.", "##..##.", "##...##",
           "##...##"}},
    Glyph{'E',
          {"#######", "#######", "##.....", "##.....", "######.", "######.", "##.....", "##.....", "##.....", "#######",
           "#######"}},
    Glyph{'L',
          {"##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "#######",
           "#######"}},
    Glyph{'M',
          {"##...##", "###.###", "#######", "##.#.##", "##.#.##", "##...##", "##...##", "##...##", "##...##", "##...##",
           "##...##"}},
};

constexpr std::string_view kCallSign = "*TRELM*";
constexpr int kGlyphLeft = 1;    // one pixel of paper before the first glyph
constexpr int kGlyphTop = 4;     // glyphs centred in the 19 rows
constexpr int kGlyphAdvance = 8; // 7 pixels of glyph, one of space

const Glyph* glyphFor(char c)
{
    for (const Glyph& glyph : kGlyphs)
        if (glyph.character == c) return &glyph;
    return nullptr;
}

// The printed lines. The contact lines are placeholders, not a real person's details.
// clang-format off
constexpr std::array<const char*, 12> kAuthorLines{
    "",
    "",
    "",
    "                    Max",
    "",
    "       (Dr. M. Mustermann)",
    "",
    "        Tel./Fax: 0000 / 000000",
    "",
    "        E-Mail: max@example.org",
    "",
    "             -  Version V 1.09   - ",
};
// clang-format on

// Shows a small bitmap enlarged to its place, pixel for pixel without blurring,
// so that it stays crisp on scaled screens.
class BitmapView : public QWidget {
public:
    BitmapView(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

QStringList authorLines()
{
    QStringList lines;
    for (const char* line : kAuthorLines)
        lines << QString::fromUtf8(line);
    return lines;
}

} // namespace

QImage callSignBitmap()
{
    QImage image(kBitmapWidth, kBitmapHeight, QImage::Format_RGB888);
    image.fill(kPaper);
    int left = kGlyphLeft;
    for (char c : kCallSign) {
        if (const Glyph* glyph = glyphFor(c)) {
            for (int y = 0; y < int(glyph->rows.size()); ++y)
                for (int x = 0; x < int(glyph->rows[y].size()); ++x)
                    if (glyph->rows[y][x] == '#') image.setPixel(left + x, kGlyphTop + y, kBitmapInk);
        }
        left += kGlyphAdvance;
    }
    return image;
}

AuthorWindow::AuthorWindow(const core::FormDescription& form, QWidget* parent) : ChildForm(form, parent)
{
    setAccessibleName(QStringLiteral("Autor")); // no caption: named as its menu entry for screen readers
    setFont(windowFont());                      // the calculator windows' font
    fillBackground(this, toQColor(kBackground));

    // The window's own drawing surface, which keeps what the load step prints on it.
    surface_ = new PrintSurface(this);
    surface_->setGeometry(rect());

    auto* image = new BitmapView(callSignBitmap(), this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(toPixels(kImageRect));
    image->setAccessibleName(QString::fromLatin1(kCallSign.data(), qsizetype(kCallSign.size())));

    for (const QString& line : authorLines())
        surface_->print(line);
}

void AuthorWindow::resizeEvent(QResizeEvent* event)
{
    ChildForm::resizeEvent(event);
    surface_->setGeometry(rect());
}

} // namespace shell
