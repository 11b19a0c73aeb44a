// Feeds arbitrary bytes to the certificate reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/message_box.h"
#include "screens/certificate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        SetMessageHandler([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    ShowCertificate(std::string(reinterpret_cast<const char*>(data), size), "Zop#Cert-11");
    return 0;
}
