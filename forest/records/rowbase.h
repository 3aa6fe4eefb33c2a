#pragma once
// The forest element base of the row classes.
#include "forest/base/lesnimnozina.h"
