// korvalink's failures as exceptions: the code, the library's Spanish text,
// and for an unknown outcome the way out of it (Repeat).
using System;

namespace Korva {

/// <summary>A call of korvalink answered a failure: Code (negative, as
/// korvalink.h lists them) and Text, the library's Spanish text.</summary>
public class KorvaLinkException : Exception {
    public int Code { get; private set; }
    public string Text { get; private set; }

    public KorvaLinkException(int Code, string Detail = null, Exception Cause = null)
        : base(Compose(Code, Detail), Cause) {
        this.Code = Code;
        Text = TextOf(Code);
    }

    public static string TextOf(int Code) {
        Native.Load();
        return Native.Text(Native.KorvaLinkErrorText(Code));
    }

    static string Compose(int Code, string Detail) {
        return string.Format("{0} ({1}){2}", TextOf(Code), Code,
                             string.IsNullOrEmpty(Detail) ? "" : ": " + Detail);
    }
}

/// <summary>A link could not be opened: the operating system's error
/// behind it in SystemCode and SystemText.</summary>
public class OpenException : KorvaLinkException {
    public int SystemCode { get; private set; }
    public string SystemText { get; private set; }

    public OpenException(int Code, string Where, int SystemCode, string SystemText)
        : base(Code, Where + (string.IsNullOrEmpty(SystemText) ? "" : " (" + SystemText + ")")) {
        this.SystemCode = SystemCode;
        this.SystemText = SystemText;
    }
}

/// <summary>The repeat of an unknown outcome was refused and nothing was
/// sent (the link no longer holds the frame as the printer's last one, or
/// the printer would no longer take it for a repeat). The outcome stays
/// unknown: ask the printer's subtotal, compare the item count and amount
/// with what the program believes, then go on or cancel the document.</summary>
public class RepeatRefusedException : KorvaLinkException {
    public RepeatRefusedException(int Code) : base(Code) {}
}

/// <summary>The frame left and its answer did not come back: the printer
/// may have run the command or not. Never send it again as a new frame
/// (a second item, a second payment): Repeat() sends the same frame again
/// (opening the link again when it was lost), so that it runs once.</summary>
public class OutcomeUnknownException : KorvaLinkException {
    public Link Link { get; private set; }

    public OutcomeUnknownException(int Code, Link Link, Exception Cause)
        : base(Code, null, Cause) {
        this.Link = Link;
    }

    /// <summary>The same frame again: the answer, or another exception
    /// (another OutcomeUnknownException to repeat again).</summary>
    public Answer Repeat() { return Link.Repeat(Code); }
}

}  // namespace Korva
