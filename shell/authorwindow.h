// Form17: the author window with the call-sign picture and the printed author and
// version lines.
#pragma once

#include <QImage>

#include "shell/childform.h"

namespace shell {

class PrintSurface;

// The call sign between two asterisks, black on a light background, 57 x 19 pixels.
QImage callSignBitmap();

class AuthorWindow : public ChildForm {
    Q_OBJECT
public:
    explicit AuthorWindow(QWidget* parent = nullptr);

    QString kind() const override { return QStringLiteral("Form17"); }
    core::Frame frame() const override { return core::Frame::Fixed; }
    core::TwipsSize designClient() const override { return {2460, 2625}; }

    PrintSurface* surface() const { return surface_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PrintSurface* surface_;
};

} // namespace shell
