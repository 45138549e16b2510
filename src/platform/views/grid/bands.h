#pragma once

#include <QWidget>

class GridTable;

// A report's title and header lines, above its grid.
class TitleBand final : public QWidget {
public:
    explicit TitleBand(const GridTable& table) : table_(table) {}
    void read();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont title_font() const;
    int title_height() const;

    const GridTable& table_;
    QString title_;
    std::vector<QStringList> lines_;
};

// The totals, which stay under their columns while the rows scroll. A total that is a text of its own under numbers,
// such as "合计：… 收：… 退：…", ends where they end and reads on to the left, over the columns before it that have
// no total, as a number's digits would; so does one under a text, such as 费用名称's "房款 …", where its own column is
// too narrow for it. Where its column ends past the cells in sight, as 收款结算明细表's 结算金额 does as it opens, such
// a total ends at their edge, over those columns, and goes under its own as the cells scroll across to it. One that
// its column holds stays in it.
class TotalsBand final : public QWidget {
public:
    explicit TotalsBand(const GridTable& table) : table_(table) {}
    void read();
    // 0 for a section without a total.
    int width_needed(int section) const;
    // Whether its total may show over the columns before it.
    bool reaches(int section) const { return reaches_[section]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GridTable& table_;
    QStringList totals_;
    std::vector<bool> reaches_;
};
