// A fixed drawing painted from a table of shapes in twips. Vector drawing, so it
// stays sharp at any scale factor.
#pragma once

#include <QWidget>
#include <span>

#include "core/formdescription.h"

namespace shell {

class ShapeCanvas : public QWidget {
    Q_OBJECT
public:
    ShapeCanvas(std::span<const core::Shape> shapes, QWidget* parent = nullptr);

    std::span<const core::Shape> shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const core::Shape> shapes_;
};

} // namespace shell
