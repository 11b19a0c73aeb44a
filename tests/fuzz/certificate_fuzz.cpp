// Feeds arbitrary bytes to the certificate reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "backends/headless/headless_host.h"
#include "platform/dialogs.h"
#include "screens/certificate.h"

// Hands each input to ShowCertificate, with one host and dialogs kept for all runs, so recorded
// messages are cleared to stop them piling up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static THeadlessHost host;
    static TDialogs dialogs(&host);
    ShowCertificate(std::string(reinterpret_cast<const char*>(data), size), "Zop#Cert-11", dialogs);
    host.Messages.clear();
    return 0;
}
