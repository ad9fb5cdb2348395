#pragma once
#include "platform/virtual_desktop.h"

// The rectangle of all monitors now; the primary screen where the system does not
// tell (it then reports an empty one).
VirtualDesktop read_virtual_desktop();
