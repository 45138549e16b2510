#pragma once

class QObject;

// As deleteLater, but not while any action is running: one that waits in a dialog may be a handler of `object`.
void dispose_of(QObject* object);
