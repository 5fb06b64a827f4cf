#include "analysis_tool.h"
