#pragma once

#include "platform/datawindow/datastore.h"

#include <map>

// What makes one unit dearer than another. The page on which figures are entered and the pricing that looks them up
// both ask here where a unit stands, so they cannot disagree. A unit is a row with every column of tb_zl_fczlb.

// tb_zl_djysz.fds_zhfs: how far a figure reaches.
namespace factor_mode {
inline constexpr const char* building = "1";
inline constexpr const char* entrance = "2";
inline constexpr const char* room = "3";
inline constexpr const char* annex = "4";
inline constexpr const char* other_area = "5";
inline constexpr const char* place_on_floor = "6";
} // namespace factor_mode

// One building of a pricing group.
struct GroupBuilding {
    QString group, property_type, project, building;

    // Its live units of that type, as a condition on tb_zl_fczlb.
    Sql units() const;
    // Its figures under either pricing method, as a condition on tb_zl_djysz.
    Sql figures() const;
};

// What a figure is given for: the units that have `value` at `position`.
struct FactorSpot {
    QString position, value;

    friend bool operator<(const FactorSpot& a, const FactorSpot& b) {
        return std::tie(a.position, a.value) < std::tie(b.position, b.value);
    }
};

// A row of the factor catalogue.
class PricingFactor {
public:
    PricingFactor(QString code, const QString& unit_column);

    const QString& code() const { return code_; }
    // The catalogue names a column that units have. Otherwise no unit has a value in this factor.
    bool is_readable() const { return !column_.isEmpty(); }
    // Those in which it is entered and looked up.
    QStringList modes() const;
    // A unit type goes by its name.
    FactorSpot spot_of(DataRow unit, const QString& mode) const;

private:
    QString code_, column_;
    std::map<QString, QString> type_names_;
};

// A row of tb_zl_djysz.
struct FactorFigure {
    Value figure;
    Decimal coefficient;
    QString method, calculation;
};

// The figures of one building, read in one query. Of two for the same spot the older counts.
class FactorFigures {
public:
    explicit FactorFigures(const Sql& condition);

    // Null when none is stored.
    const FactorFigure* wf_getysdj(const PricingFactor& factor, const QString& mode, DataRow unit) const;
    // What the factor is worth for the unit, over all its modes.
    Decimal sum(const PricingFactor& factor, DataRow unit) const;

private:
    std::map<std::tuple<QString, QString, FactorSpot>, FactorFigure> by_spot_;
};
