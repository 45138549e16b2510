#include "platform/core/error.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/views/cell_style.h"
#include "platform/views/graph/graph.h"
#include "platform/views/presentation.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

// A store's graph, as large as the widget.
class GraphPicture final : public QWidget {
public:
    explicit GraphPicture(const DataStore& store) : store_(store) {}

private:
    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        try {
            paint_graph(painter, rect(), store_, width());
        } catch (const Error& error) {
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error.text());
        }
    }

    const DataStore& store_;
};

// The graph, above a grid of the columns that have labels. On a page too low for both, the graph gives up its room
// to the rows of the grid.
class GraphPresentation final : public Presentation {
public:
    explicit GraphPresentation(DataWindow& host) : Presentation(host), picture_(new GraphPicture(host)) {
        auto* panes = new layout_widgets::Splitter(Qt::Vertical);
        panes->setChildrenCollapsible(false);
        panes->addWidget(picture_);
        if (!shown_columns(host.definition()).empty()) {
            table_ = make_grid_presentation(host);
            panes->addWidget(table_);
            panes->setSizes({2000, 1000});
            panes->keep_shares({2000, 1000});
            panes->yield(0);
        }
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins({});
        box->addWidget(panes);
    }

    void changed(Change change, int row) override {
        if (change != Change::current_row)
            picture_->update();
        if (table_)
            table_->changed(change, row);
    }

    // The cursor stands in the rows, which the keys work and which Tab and Shift+Tab leave either way; the graph
    // itself takes no key, and Shift+Tab from it would come back to it at once.
    void take_focus(Qt::FocusReason reason) override {
        if (table_)
            table_->take_focus(reason);
        else
            Presentation::take_focus(reason);
    }

    void retire() override {
        if (table_)
            std::exchange(table_, nullptr)->retire();
        Presentation::retire();
    }

    QRect cell_rect(DataRow row, const QString& column) const override {
        return table_ ? table_->cell_rect(row, column).translated(table_->mapTo(this, QPoint())) : QRect();
    }

private:
    GraphPicture* picture_;
    Presentation* table_ = nullptr;
};

} // namespace

Presentation* make_graph_presentation(DataWindow& host) {
    return new GraphPresentation(host);
}
