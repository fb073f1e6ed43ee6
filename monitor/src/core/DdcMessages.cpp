/*
 * Builds the DDC/CI requests as fixed-size byte arrays and checks Get VCP replies. Each builder
 * leaves a zero in the last byte, which sealed replaces with the checksum.
 */
#include "DdcMessages.h"

#include "DdcCi.h"

namespace DdcMessages {

namespace {

// Appends the checksum over the destination address and the bytes before it.
template<std::size_t N>
std::array<quint8, N> sealed(std::array<quint8, N> message)
{
    message[N - 1] = DdcCi::checksum(DdcCi::DisplayWriteAddress, message.data(), N - 1);
    return message;
}

} // namespace

std::array<quint8, GetVcpRequestSize> getVcpRequest(quint8 code)
{
    // The length counts the bytes between itself and the checksum, here the opcode and the code;
    // it must change with the payload.
    return sealed<GetVcpRequestSize>({DdcCi::HostSource, DdcCi::LengthFlag | 2, DdcCi::GetVcpOpcode, code, 0});
}

std::array<quint8, SetVcpRequestSize> setVcpRequest(quint8 code, quint8 valueHigh, quint8 valueLow)
{
    return sealed<SetVcpRequestSize>(
        {DdcCi::HostSource, DdcCi::LengthFlag | 4, DdcCi::SetVcpOpcode, code, valueHigh, valueLow, 0});
}

std::array<quint8, CapabilitiesRequestSize> capabilitiesRequest(quint16 offset)
{
    return sealed<CapabilitiesRequestSize>({DdcCi::HostSource, DdcCi::LengthFlag | 3, DdcCi::CapabilitiesRequestOpcode,
                                            quint8(offset >> 8), quint8(offset & 0xFF), 0});
}

bool isValidVcpReply(const std::array<quint8, GetVcpReplySize> &reply, quint8 code)
{
    constexpr int ChecksumIndex = GetVcpReplySize - 1;
    // The reply's checksum covers its first 10 bytes and starts from its own seed, not from the
    // address used for requests.
    return reply[0] == DdcCi::DisplayWriteAddress && reply[2] == DdcCi::GetVcpReplyOpcode && reply[4] == code
        && reply[ChecksumIndex] == DdcCi::checksum(DdcCi::ReplyChecksumSeed, reply.data(), ChecksumIndex)
        && reply[3] != DdcCi::ResultUnsupportedCode;
}

} // namespace DdcMessages
