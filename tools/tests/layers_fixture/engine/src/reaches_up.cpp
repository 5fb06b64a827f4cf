#include "core/upper_window.h"
