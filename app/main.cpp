/*
 * Hands over to RunConversion, which ends the process and never returns.
 */
#include "app/driver.h"

int main() { quillstem::RunConversion(); }
