#pragma once

#include "platform/views/print/preview.h"

class QLineEdit;

// What a designer says when it keeps a layout that would not print.
inline const QString unprintable = "版面不能打印，没有保存！";
// What keeps `layout` from printing, as the designer's page shows it with the fields' names for data; none when it
// prints.
std::optional<QString> print_refusal(const Definition& layout);
// The same, refused as `failure` with the reason below it.
void require_printable(const Definition& layout, const QString& failure = unprintable);
// How far all that `layout` prints, on every page, may move each way before any of it leaves the paper, less than
// nothing where some of it has left; none when it prints nothing or cannot be laid out.
std::optional<QMarginsF> room_on_paper(const Definition& layout);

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
    const Definition& layout() const { return layout_.definition(); }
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

    // While editing, a click on a text opens it for typing where it stands, and nothing is moved; Enter, the next
    // click on a text and the end of editing put what was typed into the text that was open.
    void set_editing(bool on);
    bool is_editing() const { return editing_; }
    void commit_edit();
    // The text open for typing; empty for none.
    QString edited() const { return edited_; }
    // Where the last click fell, from the top left of the detail band; none before the first.
    std::optional<QPointF> last_click() const;

    // Which objects the operator can take hold of; at first, the fields.
    std::function<bool(const PageObject&)> is_movable;
    // After a right click has made an object current.
    std::function<void()> on_right_click;
    // For the Delete key; without it the key does nothing.
    std::function<void()> on_delete;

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
        // On the screen, since the pages move down while the refusal is told above them.
        QPoint from;
        // Of the objects dragged, before the drag.
        std::map<QString, QRectF> places;
        bool started = false;
    };

    const PageObject* object(const QString& name) const;
    std::vector<PlacedObject> movable_objects(int page) const;
    std::optional<Grip> grip_at(QPoint pixel) const;
    // To where the pointer is on the screen.
    void drag_to(QPoint pixel);
    void open_for_typing(const QString& name);
    void place_editor();

    DataStore& layout_;
    QStringList selection_;
    QString current_;
    std::optional<Drag> drag_;
    bool preview_ = false;
    bool editing_ = false;
    QString edited_;
    QLineEdit* editor_ = nullptr;
    std::optional<Spot> last_click_;
};
