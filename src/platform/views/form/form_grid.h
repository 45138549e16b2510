#pragma once

#include <QLayout>
#include <memory>
#include <vector>

class QGridLayout;

// A form's places in aligned columns, each place a caption and what stands beside it, as many places to a line as the
// room allows. Given less than its natural width, it first narrows its fields towards the least that they allow, and
// only then puts the places of a row on more lines, in their order. It asks for the least room of its places as they
// stand: of each row on one line, until it is given less than that, where the window has no more to give.
class FormGrid final : public QLayout {
public:
    explicit FormGrid(QWidget* form);
    ~FormGrid() override;

    // A place on row `row` of the form, `span` places wide: `caption` (or none) in its first column and `content` in
    // the others, or `content` from the first column on. The grid takes both.
    void add_place(int row, int span, QLayoutItem* caption, QLayoutItem* content, bool from_first = false);
    // What has a row of its own and its whole width.
    void add_whole_row(int row, QLayoutItem* content);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    struct Place {
        int row;
        int span;
        QLayoutItem* caption;
        QLayoutItem* content;
        bool from_first;
        bool whole;
    };

    // The grid of stand-ins for the places at `across` to a line, or of those that keep their short values whole.
    QGridLayout& arranged(int across, bool whole = false) const;
    void forget_arrangements();
    // A line keeps two places, where a row has them, so that a narrow form still reads as one, however little room
    // it is given.
    int least_across() const;
    // The places to a line as they stand, or as they would stand in all the room they need: a form out of view, on a
    // page behind another, is not laid out again as its holder narrows or widens.
    int across_now() const;
    // The most places to a line that fit in `width`.
    int across_for(int width) const;
    QSize with_margins(QSize size) const;

    QWidget& form_;
    std::vector<QLayoutItem*> items_;
    std::vector<Place> places_in_order_;
    int places_ = 1;
    int current_ = 0;
    bool keeps_whole_ = false;
    // The places to a line whose height it last gave as its least.
    mutable int told_ = 0;
    // Whether the form is to ask its holder for room again, a round of events from now.
    bool asking_ = false;
    mutable std::vector<std::unique_ptr<QGridLayout>> arrangements_, keeping_whole_;
};
