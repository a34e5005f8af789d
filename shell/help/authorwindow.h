// Form17: the author window with the call-sign picture and the printed author and
// version lines.
#pragma once

#include <QImage>

#include "shell/toolkit/childform.h"

namespace shell {

class PrintSurface;

// The call sign between two asterisks, black on a light background, 57 x 19 pixels.
QImage callSignBitmap();

class AuthorWindow : public ChildForm {
    Q_OBJECT
public:
    AuthorWindow(const core::FormDescription& form, QWidget* parent = nullptr);

    PrintSurface* surface() const { return surface_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PrintSurface* surface_;
};

} // namespace shell
