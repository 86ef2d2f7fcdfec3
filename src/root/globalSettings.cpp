#include "root/globalSettings.h"
