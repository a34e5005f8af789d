// A surface that text is printed onto line by line, as on a sheet: every line goes
// to the current print position, which then moves one line down and never back.
// The printed lines are kept and painted again whenever the surface is uncovered,
// so nothing printed is lost and nothing is printed twice.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace shell {

class PrintSurface : public QWidget {
    Q_OBJECT
public:
    struct Printed {
        QString text;
        bool bold = false;
        int top = 0; // logical pixels from the top edge
        int height = 0;
    };

    explicit PrintSurface(QWidget* parent = nullptr);

    // Prints one line from the left edge in the surface's font, then moves to the next line.
    void print(const QString& text, bool bold = false);

    int printPosition() const { return printPosition_; }
    const std::vector<Printed>& printed() const { return printed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont lineFont(bool bold) const;

    std::vector<Printed> printed_;
    int printPosition_ = 0;
};

} // namespace shell
