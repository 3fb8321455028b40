/*
 * A read raises the public counter and leaves both dictionaries in Module2 untouched.
 */
#include "app/library/import/ipodparser.h"

void iPodParser::ParseiPods() { ++reads; }
