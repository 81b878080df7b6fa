/*
 * Passes the text to eng::messageBox, turning a null pointer into an empty string first.
 */
#include "shell/SendInformation.h"

#include "eng/Platform.h"

void SendInformation(const char* text) {
    eng::messageBox(text ? text : "", "title");
}
