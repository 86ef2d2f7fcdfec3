#include "base/globalSettings2.h"
