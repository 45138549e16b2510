#pragma once

#include "controls/selectors/code_list.h"

// Two lists that always hold a choice: a granted project, the first at first, and one of the property types of its
// units, the lowest at first and again after each project.
struct ProjectAndType {
    ProjectAndType();
    ProjectAndType(const ProjectAndType&) = delete;
    ProjectAndType& operator=(const ProjectAndType&) = delete;

    uo_xmxz* const project;
    uo_xmxz* const property_type;

private:
    void offer_property_types();
};
