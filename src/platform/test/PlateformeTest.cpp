#include "platform/test/PlateformeTest.h"
