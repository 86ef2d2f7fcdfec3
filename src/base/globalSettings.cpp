#include "base/globalSettings.h"
