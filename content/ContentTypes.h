#pragma once

// Registers the authored type names of the content data assets, so asset files can name them.
void RegisterContentTypes();
