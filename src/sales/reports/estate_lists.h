#pragma once

#include "platform/runtime/layout.h"
#include "property/estate_choice.h"

// The estate lists of a sales report, starting on every granted project. A project picked offers the property types of
// its units, the lowest of them picked, and a property type the buildings that hold them.
struct SalesReportEstate : EstateChoice {
    SalesReportEstate()
        : EstateChoice(Options{
              .project = "ddlb_2", .property_type = "ddlb_1", .project_blank = uo_xmxz::with_blank, .by_units = true}) {
        pick("");
    }

    LayoutItem lists() const { return Row{"项目：", project, "物业类型：", property_type, "大楼：", building}; }
};
