pragma Singleton
import QtQml

// The multiplication that unlocks the lock screen and answers the stop-timer question.
QtObject {
    property int operandLeft: 0
    property int operandRight: 0
    property int answer: 0

    signal submitted(var result)

    // Each operand is drawn uniformly from 2 to 12, so the answer lies between 4 and 144.
    function drawOperand() {
        return Math.floor(Math.random() * 11 + 2);
    }

    function newQuiz() {
        operandLeft = drawOperand();
        operandRight = drawOperand();
        answer = operandLeft * operandRight;
    }

    // Callers convert the typed text with a numeric conversion, so empty text is 0 and
    // never right.
    function verifyAnswer(value) {
        return value === answer;
    }

    function submit(value) {
        submitted(verifyAnswer(value));
    }
}
