#include "root/globalSettings2.h"
