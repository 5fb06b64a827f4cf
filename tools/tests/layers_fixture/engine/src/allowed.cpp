#include "shared_name.h"
