#pragma once

#include "Contexte.h"

#include <QLocale>

// Separators and day-month order as the locale's short date shows them.
ReglagesRegionaux reglagesDepuisLocale(const QLocale& locale);
