#pragma once

#include "platform/runtime/actions.h"

#include <QCheckBox>

// Makes a click on `box` store its new state at once. If `store` throws, the box stays as it was.
inline void store_on_click(QCheckBox* box, std::function<void(bool ticked)> store) {
    when(box, &QCheckBox::clicked, [box, store = std::move(store)] {
        const bool ticked = box->isChecked();
        box->setChecked(!ticked);
        store(ticked);
        box->setChecked(ticked);
    });
}
