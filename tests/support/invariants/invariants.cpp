#include "support/invariants/invariants.h"

#include <gtest/gtest.h>

void expect_invariants() {
    const QStringList broken = broken_invariants();
    EXPECT_TRUE(broken.isEmpty()) << "These do not hold:\n" << broken.join('\n').toStdString();
}
