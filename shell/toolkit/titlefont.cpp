#include "shell/toolkit/titlefont.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace shell {
namespace {

// The smallest title font: below it a caption is no longer legible.
constexpr double kSmallestPointSize = 6;
constexpr double kStep = 0.5;

class TitleFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowTitleChange)
            fit(static_cast<QMdiSubWindow*>(watched));
        return false;
    }

public:
    static void fit(QMdiSubWindow* sub)
    {
        const QString caption = sub->windowTitle();
        if (caption.isEmpty()) return; // no title bar, or nothing in it
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        const int space = titleSpace(sub);
        while (QFontMetricsF(font).horizontalAdvance(caption) > space &&
               font.pointSizeF() - kStep >= kSmallestPointSize)
            font.setPointSizeF(font.pointSizeF() - kStep);
        // Only the title bar's font: the window's contents set fonts of their own.
        if (sub->font() != font) sub->setFont(font);
    }
};

} // namespace

int titleSpace(const QMdiSubWindow* sub)
{
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.titleBarFlags = sub->windowFlags();
    option.subControls = QStyle::SC_All;
    option.text = sub->windowTitle();
    option.icon = sub->windowIcon();
    option.titleBarState = sub->windowState();
    // As the child window lays out its title bar: inside a border of 4 pixels, which
    // it adds to the style's title bar height.
    const int border = sub->windowFlags() & Qt::FramelessWindowHint ? 0 : 4;
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
    option.rect = QRect(border, border, sub->width() - 2 * border, height);
    // The style cuts the caption again, keeping a margin of 7 pixels on either side.
    constexpr int kCaptionMargins = 14;
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, sub).width() -
           kCaptionMargins;
}

void fitTitle(QMdiSubWindow* sub)
{
    sub->installEventFilter(new TitleFitter(sub));
    TitleFitter::fit(sub);
}

} // namespace shell
