#pragma once

#include "platform/views/print/printout.h"

#include <QAbstractScrollArea>

// The printed pages of a store, one below the other. Ctrl with the wheel, + or - zooms. Designers and editors derive
// from it, draw over the pages and map the pointer to the paper.
class QLabel;

class PrintPreview : public QAbstractScrollArea {
public:
    explicit PrintPreview(const DataStore& store, QWidget* parent = nullptr);

    // To be called when the store has changed.
    void refresh();
    const Printout& printout() const;
    // Why the store cannot be printed; empty where it can. What cannot be laid out is shown in place of the pages.
    const QString& failure() const {
        printout();
        return failure_.isEmpty() ? printout_->off_paper() : failure_;
    }
    // What stands out of the paper is then laid out where it stands, with room about the paper to show it in, and the
    // reason that it cannot be printed above the pages; at first it is refused as a printer refuses it.
    void show_off_paper();

    // Per cent of the real size; 0, as at first, fits the page's width.
    void set_zoom(int percent);
    int zoom() const;
    int current_page() const;
    void show_page(int page);
    void reveal(int page, const QRectF& millimetres);

    // Between the viewport's pixels and a page's millimetres.
    struct Spot {
        int page = 0;
        QPointF at;
    };
    Spot spot_at(QPoint pixel) const;
    QRect pixels_of(int page, const QRectF& millimetres) const;

    // After a scroll, a zoom or a new layout.
    std::function<void()> on_view_changed;

protected:
    // While held, the room shown about the paper stays as it is, so that the pages do not move under a drag; let go,
    // it takes in all that stands out of the paper.
    void hold_room(bool on);
    // Each is called for every page in sight, with the painter in that page's millimetres.
    virtual void paint_under(QPainter&, int /*page*/) {}
    virtual void paint_over(QPainter&, int /*page*/) {}

    QSize sizeHint() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixels_per_millimetre() const;
    // The sheet with the room shown beside it.
    QSizeF drawn() const;
    QMarginsF room_wanted() const;
    double page_pitch() const;
    QPointF corner_of(int page) const;
    void fit_scroll_bars();
    void tell_off_paper();

    const DataStore& store_;
    mutable std::optional<Printout> printout_;
    // Shown in place of a store that cannot be laid out, with the reason.
    DataStore blank_;
    mutable QString failure_;
    Printout::OffPaper off_paper_ = Printout::OffPaper::refused;
    // Shown about the sheet, beside the first page and below the last.
    mutable QMarginsF beside_;
    bool room_held_ = false;
    QLabel* notice_ = nullptr;
    int zoom_ = 0;
};
