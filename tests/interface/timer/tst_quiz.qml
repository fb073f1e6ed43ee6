import QtQuick
import QtTest
import Serelo.Common

TestCase {
    // Every operand from 2 to 12 comes up, none outside, and the answer is the product.
    function test_newQuizDrawsWithinTwoToTwelve() {
        const seen = new Set();
        for (let draw = 0; draw < 2000; ++draw) {
            SereloQuiz.newQuiz();
            for (const operand of [SereloQuiz.operandLeft, SereloQuiz.operandRight]) {
                verify(Number.isInteger(operand) && operand >= 2 && operand <= 12, "operand " + operand);
                seen.add(operand);
            }
            compare(SereloQuiz.answer, SereloQuiz.operandLeft * SereloQuiz.operandRight);
        }
        compare(seen.size, 11);
    }

    function test_verifyAnswer_data() {
        return [
            { "tag": "the product", "offset": 0, "asText": false, "right": true },
            { "tag": "one off", "offset": 1, "asText": false, "right": false },
            { "tag": "the product as text", "offset": 0, "asText": true, "right": false },
            { "tag": "empty text, converted", "offset": null, "asText": false, "right": false }
        ];
    }

    // The answer must be the number itself: typed text is converted by the caller, so
    // empty text arrives as 0, which no question has as its answer.
    function test_verifyAnswer(data) {
        SereloQuiz.newQuiz();
        const value = data.offset === null ? Number("") : SereloQuiz.answer + data.offset;
        const given = data.asText ? String(value) : value;
        compare(SereloQuiz.verifyAnswer(given), data.right);
        submissions.clear();
        SereloQuiz.submit(given);
        compare(submissions.count, 1);
        compare(submissions.signalArguments[0][0], data.right);
    }

    name: "Quiz"

    SignalSpy {
        id: submissions

        target: SereloQuiz
        signalName: "submitted"
    }
}
