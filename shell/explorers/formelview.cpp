#include "shell/explorers/formelview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace shell {
namespace {

// What the explanation puts after a point that starts a number, so that no line breaks there.
constexpr QChar kWordJoiner(0x2060);

// A read-only multi-line text whose characters are the reading text. Offsets count in
// that text; it has no selection of its own and no character geometry.
class FormelViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FormelViewAccessible(FormelView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return reading();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return std::min(cursor_, characterCount()); }
    void setCursorPosition(int position) override { cursor_ = std::clamp(position, 0, characterCount()); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = reading();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(reading().size()); }

    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString reading() const { return readingText(*static_cast<FormelView*>(widget())->document()); }

    int cursor_ = 0;
};

QAccessibleInterface* formelViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(FormelView::staticMetaObject.className()) && object && object->isWidgetType())
        return new FormelViewAccessible(static_cast<FormelView*>(object));
    return nullptr;
}

} // namespace

FormelView::FormelView(QWidget* parent) : QTextBrowser(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(formelViewAccessible);
        return true;
    }();
    (void)installed;
}

QMimeData* FormelView::createMimeDataFromSelection() const
{
    QMimeData* data = QTextBrowser::createMimeDataFromSelection();
    const QString text = data->text().remove(kWordJoiner);
    const QString html = data->html().remove(kWordJoiner);
    data->setText(text);
    data->setHtml(html);
    return data;
}

QString readingText(const QTextDocument& document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) out += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            switch (fragment.charFormat().verticalAlignment()) {
            case QTextCharFormat::AlignSuperScript:
                out += QStringLiteral(" hoch ") + fragment.text();
                break;
            case QTextCharFormat::AlignSubScript:
                out += u' ' + fragment.text();
                break;
            default:
                out += fragment.text();
            }
        }
    }
    out.replace(QChar::LineSeparator, u'\n'); // a <br> inside a paragraph
    out.remove(kWordJoiner);                  // nothing to read
    return out;
}

} // namespace shell
