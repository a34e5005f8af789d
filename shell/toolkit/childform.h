// The content of every child window of the main window.
#pragma once

#include <QCloseEvent>
#include <QWidget>

#include "core/formdescription.h"

namespace shell {

class ChildForm : public QWidget {
    Q_OBJECT
public:
    // Named, captioned and sized as its kind's description says.
    explicit ChildForm(const core::FormDescription& form, QWidget* parent = nullptr);

    const core::FormDescription& description() const { return form_; }
    QString kind() const; // "Form7"
    core::Frame frame() const { return form_.frame; }
    core::TwipsSize designClient() const { return form_.client; }

    // A resizable window opens at its design size.
    QSize sizeHint() const override;

    // Told each time this window becomes, or stops being, the active child window.
    virtual void setActiveChild(bool /*active*/) {}

signals:
    // The window is being closed; it is discarded with its field contents.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        emit closed();
    }

private:
    const core::FormDescription& form_;
};

// A description's text as a QString.
QString qs(std::string_view text);

} // namespace shell
