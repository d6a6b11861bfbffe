#include "app/frmTool.h"
