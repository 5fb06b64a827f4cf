#include "tool/upper_tool.h"
