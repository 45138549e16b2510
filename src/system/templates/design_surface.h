#pragma once

#include "platform/views/print/preview.h"

// The store that a DesignSurface draws, which must be there before its PrintPreview.
struct SpecimenHolder {
    DataStore specimen;
};

// A `page` layout on its paper, whose objects are selected, dragged, resized by their lower right corner and nudged
// with the arrow keys. Frames and selection marks are drawn over the page, and are no part of the layout.
class DesignSurface : private SpecimenHolder, public PrintPreview {
public:
    // `layout` is what it changes, and must outlive it.
    explicit DesignSurface(DataStore& layout);

    // To be called when someone else has changed the layout.
    void redraw();
    void change(const std::function<void(Definition&)>& edit);
    void change_object(const QString& name, const std::function<void(PageObject&)>& edit);

    // Names, in the order selected.
    const QStringList& selection() const { return selection_; }
    void select(const QStringList& names);
    // The object last clicked without Ctrl; null for none.
    const PageObject* current() const;

    // Shows just what is printed, and takes no edits.
    void set_preview(bool on);
    bool is_preview() const { return preview_; }
    // Prints the layout with the fields' names for data.
    bool print_specimen() const;

    // Which objects the operator can take hold of; at first, the fields.
    std::function<bool(const PageObject&)> is_movable;
    // After a right click has made an object current.
    std::function<void()> on_right_click;

protected:
    void paint_over(QPainter& painter, int page) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Grip {
        QString name;
        bool corner = false;
    };
    struct Drag {
        Grip grip;
        QPoint from;
        // Of the objects dragged, before the drag.
        std::map<QString, QRectF> places;
        bool started = false;
    };

    const PageObject* object(const QString& name) const;
    std::vector<PlacedObject> movable_objects(int page) const;
    std::optional<Grip> grip_at(QPoint pixel) const;
    void drag_to(QPoint pixel);

    DataStore& layout_;
    QStringList selection_;
    QString current_;
    std::optional<Drag> drag_;
    bool preview_ = false;
};
