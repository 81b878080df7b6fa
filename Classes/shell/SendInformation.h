#pragma once

// Shows the text in the platform's message box.
void SendInformation(const char* text);
