#pragma once

#include <memory>
#include <string>

using X509 = struct x509_st;
using EVP_PKEY = struct evp_pkey_st;

namespace plume {

/// A certificate authority made at this start, and a certificate that it signed for 127.0.0.1,
/// so that a loopback server speaks real TLS to the one client that is handed the authority.
/// The keys stay in memory and go with the object; they are never written anywhere.
class LoopbackIdentity {
public:
    /// Throws `std::runtime_error` if the library cannot make the keys or certificates.
    LoopbackIdentity();
    LoopbackIdentity(const LoopbackIdentity&) = delete;
    LoopbackIdentity& operator=(const LoopbackIdentity&) = delete;
    ~LoopbackIdentity();

    /// The authority's certificate as PEM text, for the client to trust.
    std::string AuthorityPem() const;

    /// The server's certificate and key, owned by this object.
    X509* ServerCertificate() const { return m_serverCertificate.get(); }
    EVP_PKEY* ServerKey() const { return m_serverKey.get(); }

private:
    struct Free {
        void operator()(X509* certificate) const;
        void operator()(EVP_PKEY* key) const;
    };

    std::unique_ptr<EVP_PKEY, Free> m_authorityKey;
    std::unique_ptr<X509, Free> m_authorityCertificate;
    std::unique_ptr<EVP_PKEY, Free> m_serverKey;
    std::unique_ptr<X509, Free> m_serverCertificate;
};

}  // namespace plume
