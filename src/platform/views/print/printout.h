#pragma once

#include "platform/datawindow/datastore.h"

class QPainter;

// Where something of a `page` layout or a form came to stand.
struct PlacedObject {
    // The name of its PageObject.
    QString name;
    // The column that it shows, if any. Each {column} inside a text is listed after that text, under its name.
    QString column;
    int row = 0;
    // Millimetres from the sheet's corner.
    QRectF at;
    // Of a {column} inside a text, the millimetres that its line stands empty to its right (BlankPlace::free_after).
    double free_after = 0;
};

// One page, as a style lays it out: in millimetres from the corner of the margins, before any zoom.
struct PrintedPage {
    // The last row that has begun by the end of this page.
    int last_row = 0;
    std::function<void(QPainter&, int page, int page_count)> paint;
    std::vector<PlacedObject> objects;
};

struct Pagination {
    std::vector<PrintedPage> pages;
    double scale = 1;
    // Why a `page` layout cannot go on its paper, where it was laid out all the same.
    QString off_paper;
};

// A picture that a page names and that could not be drawn on it, and why.
struct UnprintedPicture {
    QString name, cause;
};
// Told by what draws a picture while a printout paints a page; each name is kept once.
void picture_not_printed(const QString& name, const QString& cause);

// A store laid out on pages: the one source of preview, printer and PDF. It has at least one page, counts them from 1,
// and holds only until the store changes.
class Printout {
public:
    // What stands out of the paper is refused, or else laid out where it stands, for a designer to move back.
    enum class OffPaper { refused, laid_out };
    // `on_step` is called now and then while the store is laid out, and may throw to end it.
    explicit Printout(const DataStore& store, const std::function<void()>& on_step = {},
                      OffPaper off_paper = OffPaper::refused);

    const DataStore& store() const { return *store_; }
    QSizeF sheet() const { return sheet_; }
    int page_count() const { return static_cast<int>(pagination_.pages.size()); }
    int page_of_row(int row) const;
    // The last page on which the rows of that one go on: its further strips, or where a tall row runs over.
    int last_page_of_row(int row) const;
    // The painter's unit must be the millimetre, and its origin the sheet's corner.
    void paint(QPainter& painter, int page) const;
    // Why it would be refused, where it was laid out all the same; empty where all of it stands on the paper.
    const QString& off_paper() const { return pagination_.off_paper; }
    // Those of the pages painted so far, in the order met.
    const std::vector<UnprintedPicture>& unprinted_pictures() const { return unprinted_; }

    // The visible objects, from back to front.
    std::vector<PlacedObject> objects(int page) const;
    // The frontmost; a box is hit on its outline only.
    std::optional<PlacedObject> object_at(int page, QPointF point) const;

private:
    const DataStore* store_;
    QSizeF sheet_;
    QPointF origin_;
    Pagination pagination_;
    mutable std::vector<UnprintedPicture> unprinted_;
};
