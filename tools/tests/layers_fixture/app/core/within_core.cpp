#include "upper_window.h"
