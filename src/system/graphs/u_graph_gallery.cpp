#include "system/graphs/u_graph_gallery.h"

#include "controls/buttons/button.h"
#include "controls/hook.h"
#include "platform/runtime/layout.h"
#include "platform/views/graph/graph.h"

#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr QSize picture_size{116, 96};

struct GraphKind {
    const char *type, *name, *caption;
};

const std::vector<GraphKind> shelves[] = {
    {{"areagraph", "面积图", "Area"},
     {"bargraph", "条形图", "Bar"},
     {"colgraph", "柱形图", "Column"},
     {"linegraph", "折线图", "Line"},
     {"piegraph", "饼图", "Pie"},
     {"scattergraph", "散点图", "Scatter"}},
    {{"area3d", "立体面积图", "Area"},
     {"bar3dgraph", "立体条形图", "Bar"},
     {"col3dgraph", "立体柱形图", "Column"},
     {"line3d", "立体折线图", "Line"},
     {"pie3d", "立体饼图", "Pie"}},
    {{"barstackgraph", "堆积条形图", "Bar"},
     {"colstackgraph", "堆积柱形图", "Column"},
     {"bar3dobjgraph", "圆条图", "Bar"},
     {"col3dobjgraph", "圆柱图", "Column"},
     {"barstack3dobjgraph", "堆积圆条图", "Bar"},
     {"colstack3dobjgraph", "堆积圆柱图", "Column"}},
};

// A small example, drawn as the real graph will be.
QPixmap example_of(const QString& type, qreal pixel_ratio) {
    Definition example = definition("d_graph_example");
    example.graph.type = type;
    if (type.contains("pie"))
        example.graph.series.clear();
    DataStore rows(std::move(example));
    rows.retrieve();

    QPixmap picture(picture_size * pixel_ratio);
    picture.setDevicePixelRatio(pixel_ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint_graph(painter, QRectF({}, picture_size), rows, 3 * picture_size.width());
    return picture;
}

class GalleryCell final : public QToolButton {
public:
    GalleryCell(const GraphKind& kind, std::function<void()> confirm) : confirm_(std::move(confirm)) {
        setObjectName(kind.type);
        setText(kind.name);
        setToolTip(kind.caption);
        setIcon(example_of(kind.type, devicePixelRatioF()));
        setIconSize(picture_size);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setCheckable(true);
        setAutoExclusive(true);
        setAutoRaise(true);
    }

private:
    void mouseDoubleClickEvent(QMouseEvent*) override { confirm_(); }

    std::function<void()> confirm_;
};

} // namespace

u_graph_gallery::u_graph_gallery() {
    const auto confirm = [this] { call_hook(gallery_ok); };
    auto* pictures = named("p_gallery", new QWidget);
    auto* cells = new QGridLayout(pictures);
    cells->setContentsMargins({});
    for (int row = 0; row < std::ssize(shelves); ++row) {
        for (int column = 0; const GraphKind& kind : shelves[row]) {
            auto* cell = new GalleryCell(kind, confirm);
            when(cell, &QToolButton::clicked, [this, &kind] { is_graphtype = kind.type; });
            cells->addWidget(cell, row, column++);
        }
    }
    Column{pictures, Row{stretch, named("cb_ok", new uo_c_basebutton("确定(&O)", confirm)),
                         named("cb_cancel", new uo_c_basebutton("关闭(&C)", [this] { call_hook(gallery_cancel); }))}}
        .fill(this);
}
