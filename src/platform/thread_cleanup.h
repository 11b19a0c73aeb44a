#pragma once

// Frees what the platform keeps per thread; a worker thread calls it as it ends.
void ReleaseThreadResources();
