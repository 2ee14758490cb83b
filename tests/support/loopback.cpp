#include "support/loopback.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plume::test {

namespace {

void Check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("could not ") + what);
}

void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Check(extension != nullptr, "make a certificate extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

/// A certificate for `subject`'s key, signed by the issuer's key; self-signed without an issuer.
X509* MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                      long serial) {
    X509* certificate = X509_new();
    Check(certificate != nullptr, "make a certificate");
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    if (issuer) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    } else {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    }
    Check(X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256()) > 0,
          "sign a certificate");
    return certificate;
}

int BoundSocket(int& port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    Check(descriptor >= 0, "open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Check(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0,
          "bind a socket");
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return descriptor;
}

}  // namespace

PrivateAuthority::PrivateAuthority(const std::filesystem::path& folder)
    : m_file(folder / "authority.pem") {
    m_key = EVP_EC_gen("P-256");
    m_serverKey = EVP_EC_gen("P-256");
    Check(m_key && m_serverKey, "make keys");
    m_certificate = MakeCertificate(m_key, "Loopback Test Authority", nullptr, nullptr, 1);
    m_serverCertificate = MakeCertificate(m_serverKey, "127.0.0.1", m_certificate, m_key, 2);

    FILE* file = std::fopen(m_file.c_str(), "w");
    Check(file != nullptr, "write the authority's file");
    PEM_write_X509(file, m_certificate);
    std::fclose(file);
}

PrivateAuthority::~PrivateAuthority() {
    X509_free(m_serverCertificate);
    X509_free(m_certificate);
    EVP_PKEY_free(m_serverKey);
    EVP_PKEY_free(m_key);
}

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()), m_scheme("http") {
    Serve();
}

LoopbackServer::LoopbackServer(const PrivateAuthority& authority)
    : m_server(std::make_unique<httplib::SSLServer>(authority.ServerCertificate(),
                                                    authority.ServerKey())),
      m_scheme("https") {
    Check(m_server->is_valid(), "set up the secure server");
    Serve();
}

void LoopbackServer::Serve() {
    // A proxy that the machine names must not stand between a test and its own server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    Check(m_port > 0, "bind the server");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Stopping works only once the loop runs.
    while (!m_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_server->stop();
    m_thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
}

SilentPort::SilentPort() {
    m_socket = BoundSocket(m_port);
    Check(listen(m_socket, 16) == 0, "listen");
}

SilentPort::~SilentPort() {
    close(m_socket);
}

int ClosedPort() {
    int port = 0;
    close(BoundSocket(port));
    return port;
}

}  // namespace plume::test
