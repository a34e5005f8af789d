// The rich text of the Formel window, and what a screen reader reads of it.
//
// Qt hands a screen reader the document's plain text, where a superscript is just
// more digits: 10<sup>6</sup> is read "106", X<sub>L</sub> "XL". This view's text
// for assistive technology reads every superscript as a power ("10 hoch 6") and
// sets a subscript apart ("X L"); what it shows on screen is unchanged.
#pragma once

#include <QString>
#include <QTextBrowser>

class QTextDocument;

namespace shell {

class FormelView : public QTextBrowser {
    Q_OBJECT
public:
    explicit FormelView(QWidget* parent = nullptr);

protected:
    // Copied numbers without the invisible joiners that keep them on one line, so that
    // a number pasted into a field reads as it shows.
    QMimeData* createMimeDataFromSelection() const override;
};

// The document as it is read out: "f = √(1 / (10 · 100 · 10 hoch −15)) …".
QString readingText(const QTextDocument& document);

} // namespace shell
