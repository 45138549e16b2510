#include "platform/views/graph/graph.h"

#include "platform/core/work.h"

namespace {

QColor chosen(const QString& name, const QColor& usual) {
    const QColor colour(name);
    return colour.isValid() ? colour : usual;
}

QString name_for(const DataStore& store, const QString& rule, DataRow row) {
    const QString name = (store.has_column(rule) ? row.shown(rule) : store.evaluate(rule, row).text()).trimmed();
    return name.isEmpty() ? "（空）" : name;
}

// Names in the order in which they first came, each found in one look however many there are.
class Places {
public:
    explicit Places(QStringList& names) : names_(names) {}

    qsizetype of(const QString& name) {
        work::graph_names_placed.add(1);
        if (const auto found = places_.constFind(name); found != places_.cend())
            return *found;
        places_.insert(name, names_.size());
        names_ << name;
        return names_.size() - 1;
    }

private:
    QStringList& names_;
    QHash<QString, qsizetype> places_;
};

} // namespace

const QStringList& graph_types() {
    static const QStringList types{"areagraph",
                                   "bargraph",
                                   "bar3dgraph",
                                   "bar3dobjgraph",
                                   "barstackgraph",
                                   "barstack3dobjgraph",
                                   "colgraph",
                                   "col3dgraph",
                                   "col3dobjgraph",
                                   "colstackgraph",
                                   "colstack3dobjgraph",
                                   "linegraph",
                                   "piegraph",
                                   "scattergraph",
                                   "area3d",
                                   "line3d",
                                   "pie3d"};
    return types;
}

GraphData graph_data(const DataStore& store) {
    const GraphDef& graph = store.definition().graph;
    GraphData data;
    if (graph.series.isEmpty())
        data.series << graph.value_label;
    Places categories(data.categories), series_names(data.series);
    for (const DataRow row : store.rows()) {
        const auto category = categories.of(name_for(store, graph.category, row));
        const auto series = graph.series.isEmpty() ? 0 : series_names.of(name_for(store, graph.series, row));
        data.values.resize(data.series.size());
        data.values[series].resize(data.categories.size());
        Value& sum = data.values[series][category];
        if (const Value value = store.evaluate(graph.value, row); !value.is_null())
            sum = sum.number() + value.number();
    }
    data.values.resize(data.series.size());
    for (Values& values : data.values)
        values.resize(data.categories.size());
    return data;
}

QColor text_colour(const GraphDef& graph) {
    return chosen(graph.colour, QColor(0x26, 0x2b, 0x33));
}

QColor background_colour(const GraphDef& graph) {
    return chosen(graph.background, Qt::white);
}

QColor series_fill(const GraphDef& graph, int series) {
    static constexpr std::array<QRgb, 10> usual{0x3f76b5, 0xe8913a, 0x59a14f, 0xd1534f, 0x8a6bb5,
                                                0x4fb0ad, 0xdcb93a, 0xd583b0, 0x9c755f, 0x8b949e};
    const int count = usual.size();
    return chosen(graph.fills.value(series), QColor(usual[series % count]).lighter(100 + 22 * (series / count % 3)));
}

QColor series_outline(const GraphDef& graph, int series) {
    return chosen(graph.outlines.value(series), series_fill(graph, series).darker(115));
}
