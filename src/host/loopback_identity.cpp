#include "host/loopback_identity.h"

#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace plume {

namespace {

/// Longer than any one run of the game; a new pair is made at every start anyway.
constexpr long kValiditySeconds = 30L * 24 * 3600;
/// Allows for a wall clock that is a little behind.
constexpr long kBackdateSeconds = 3600;

void Check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("the ranking stand-in could not ") + what);
}

// Adds one extension, written in OpenSSL's configuration syntax. The context tells it the issuer
// and the subject, which a value such as "hash" needs to find the public key.
void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Check(extension != nullptr, "make a certificate extension");
    // The certificate takes a copy, so the extension made here is still ours to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

/// A certificate for the key, signed by the issuer, or by itself without one.
X509* MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey) {
    // Owned until the end, so that a Check that throws on the way does not leak the certificate.
    std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), &X509_free);
    X509* certificate = owned.get();
    Check(certificate != nullptr, "make a certificate");
    // The field counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(certificate, 2);
    // Random serials, so that no two starts give a client two certificates of one number.
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "draw a serial number");
    // Clears the top bit, as a serial must be a positive number: a first byte of 0xFF becomes
    // 0x7F.
    serial[0] &= 0x7FU;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kBackdateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValiditySeconds);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : certificate;
    // A self-signed certificate copies its own subject here, so the subject must be set before.
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    if (issuer) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate, signer, NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    } else {
        // It signs this one server certificate and nothing below it.
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        // Hashes the certificate's public key, which therefore has to be set by now.
        AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    }
    // Signing comes last, because the signature covers every field and extension set above.
    Check(X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256()) > 0,
          "sign a certificate");
    return owned.release();
}

}  // namespace

void LoopbackIdentity::Free::operator()(X509* certificate) const {
    X509_free(certificate);
}

void LoopbackIdentity::Free::operator()(EVP_PKEY* key) const {
    EVP_PKEY_free(key);
}

LoopbackIdentity::LoopbackIdentity()
    : m_authorityKey(EVP_EC_gen("P-256")), m_serverKey(EVP_EC_gen("P-256")) {
    // Tested before any use, since key generation reports failure with a null pointer.
    Check(m_authorityKey && m_serverKey, "make keys");
    m_authorityCertificate.reset(
        MakeCertificate(m_authorityKey.get(), "Plume ranking stand-in", nullptr, nullptr));
    // Needs the finished authority: its subject becomes the issuer's name and its key signs.
    m_serverCertificate.reset(MakeCertificate(m_serverKey.get(), "127.0.0.1",
                                              m_authorityCertificate.get(), m_authorityKey.get()));
}

LoopbackIdentity::~LoopbackIdentity() = default;

std::string LoopbackIdentity::AuthorityPem() const {
    BIO* memory = BIO_new(BIO_s_mem());
    Check(memory != nullptr, "hold a certificate in memory");
    const bool written = PEM_write_bio_X509(memory, m_authorityCertificate.get()) == 1;
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory, &data);
    // The data still belongs to the BIO, so it is copied before the BIO is freed. A failed write
    // becomes an empty string, which lets the BIO be freed before Check throws.
    std::string pem =
        written && length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
    BIO_free(memory);
    Check(!pem.empty(), "write a certificate");
    return pem;
}

}  // namespace plume
