#include "shell/toolkit/childform.h"

#include "shell/toolkit/twips.h"

namespace shell {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ChildForm::ChildForm(const core::FormDescription& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(kind());
    setWindowTitle(qs(form.caption));
    if (form.resizable) {
        resize(toPixels(form.client));
    } else {
        setFixedSize(toPixels(form.client));
    }
}

QSize ChildForm::sizeHint() const
{
    return form_.resizable ? toPixels(form_.client) : QWidget::sizeHint();
}

QString ChildForm::kind() const
{
    return qs(form_.name);
}

} // namespace shell
